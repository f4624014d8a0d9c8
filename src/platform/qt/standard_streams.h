#pragma once
// The standard streams a program may be started without.

namespace zc {

// Opens each of the descriptors 0, 1 and 2 that is closed on /dev/null. Otherwise the first file
// the program opens takes its number, the X connection for one, and the first warning written to
// standard error goes into it. Called first in main, before anything opens a file.
void OpenClosedStandardStreams();

}  // namespace zc
