#include "platform/qt/standard_streams.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace zc {

void OpenClosedStandardStreams() {
    for (int descriptor = 0; descriptor <= 2; ++descriptor) {
        if (::fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) continue;
        // The lowest free number: this one, as those below it are open by now.
        const int opened = ::open("/dev/null", descriptor == 0 ? O_RDONLY : O_WRONLY);
        if (opened != descriptor && opened >= 0) {
            ::dup2(opened, descriptor);
            ::close(opened);
        }
    }
}

}  // namespace zc
