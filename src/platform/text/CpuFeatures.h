#pragma once

// What the processor offers beyond the baseline the program is built for, asked once.
namespace tw::text {

// True when the processor has AVX2, so that loops built for it
// (__attribute__((target("avx2")))) may run.
inline bool haveAvx2()
{
#if defined(__x86_64__) || defined(__i386__)
    static const bool have = __builtin_cpu_supports("avx2");
    return have;
#else
    return false;
#endif
}

} // namespace tw::text
