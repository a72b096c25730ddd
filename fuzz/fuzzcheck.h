// FuzzCheck: stops a fuzz run on a broken invariant so the fuzzer keeps the input that broke it.
#pragma once

inline void FuzzCheck(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}
