#pragma once
// A new window's pixels made ready while the window manager takes the window in.
class QWidget;

namespace zc {

// Between showing a window and its first expose the window manager takes several milliseconds,
// the program idle meanwhile; Qt makes the window's backing store (memory shared with the X
// server) and first touches its memory only at the first paint after the expose. Called just
// after the window is shown, this makes and fills the store in that idle time instead, with the
// background Qt paints first anyway, so the first paint starts at once. What shows is the same:
// the first paint paints the whole window over it before anything reaches the screen.
void PrepareBackingStore(QWidget& window);

}  // namespace zc
