#include "platform/text/MemoryPolicy.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tw {

void keepFreedMemory()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 32 << 20); // the largest glibc accepts
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
#endif
}

} // namespace tw
