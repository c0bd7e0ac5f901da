#include "core/core_dumps.h"

#include <sys/prctl.h>
#include <sys/resource.h>

namespace bexil::core {

void disableCoreDumps()
{
    // Both: a core handler behind a pipe ignores the limit, a non-dumpable process gets none.
    const rlimit none{0, 0};
    ::setrlimit(RLIMIT_CORE, &none);
    ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
}

}  // namespace bexil::core
