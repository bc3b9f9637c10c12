// Linked into the Windows programs with -Wl,--wrap=abort, so that every abort() of the program,
// its own checks, the standard library's checked access (_GLIBCXX_ASSERTIONS) and std::terminate,
// lands here instead of in the C runtime's abort, which can show a "Runtime Error" box or start
// the error reporting dialog. The process ends at once, with abort's exit status 3 and nothing shown.
#include <cstdlib>

extern "C" [[noreturn]] void __wrap_abort() { std::_Exit(3); }
