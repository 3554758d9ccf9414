#include "platform/memoire.h"

// The C library's own header first: it tells which library this is.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace korvel {

// Other C libraries hand large blocks back by themselves.
void rendre_memoire_liberee() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace korvel
