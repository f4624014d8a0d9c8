#pragma once
// Whether the platform Qt is to start can start. Qt aborts when none of the platforms it tries
// can; asked first, the program can end with one clear line instead.
#include <QString>
#include <optional>

#include "platform/qt/command_line.h"

struct xcb_connection_t;

namespace zc {

// Goes through the platforms Qt will try, in Qt's order (-platform, else QT_QPA_PLATFORM, else
// Wayland in a Wayland session and then X11), as Qt does: a platform whose plugin is not
// installed is passed over, X11 needs its display (-display or DISPLAY) to open and Wayland its
// socket to answer; any other installed platform is taken to start.
class DisplayCheck {
public:
    explicit DisplayCheck(const QtOptionValues& qt);
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;

    // Why no platform can start, one reason per platform tried; nullopt when one can.
    const std::optional<QString>& problem() const { return problem_; }
    // To be called once Qt holds a connection of its own. An X server resets when its last
    // client leaves and refuses connections meanwhile, so the check's stays open until then.
    void Close();

private:
    // Why the X display cannot be opened; nullopt when it is open.
    std::optional<QString> OpenX(const QtOptionValues& qt);

    xcb_connection_t* connection_ = nullptr;
    std::optional<QString> problem_;
};

}  // namespace zc
