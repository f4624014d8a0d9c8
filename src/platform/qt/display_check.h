#pragma once
// Whether the X display the program is to use can be opened. Qt aborts when it cannot open it;
// asked first, the program can end with one clear line instead.
#include <QString>
#include <QStringList>
#include <optional>

struct xcb_connection_t;

namespace zc {

// A connection to the X display when xcb is the one platform Qt will try (named by -platform or
// QT_QPA_PLATFORM, or by default outside a Wayland session), opened on the display named by
// -display or DISPLAY. In every other case Qt is left to open its platform itself.
class XDisplayCheck {
public:
    explicit XDisplayCheck(const QStringList& arguments);
    ~XDisplayCheck();
    XDisplayCheck(const XDisplayCheck&) = delete;
    XDisplayCheck& operator=(const XDisplayCheck&) = delete;

    // Why the display cannot be opened; nullopt when it opened or was not checked.
    const std::optional<QString>& problem() const { return problem_; }
    // To be called once Qt holds a connection of its own. An X server resets when its last
    // client leaves and refuses connections meanwhile, so this one stays open until then.
    void Close();

private:
    xcb_connection_t* connection_ = nullptr;
    std::optional<QString> problem_;
};

}  // namespace zc
