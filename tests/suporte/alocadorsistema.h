#pragma once

// Whether memory comes from the system's allocator: under AddressSanitizer freed blocks wait in
// its quarantine, resident, and a test of what an allocator hands back or of a peak's growth
// measures the sanitizer.
inline bool alocadorDoSistema()
{
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    return false;
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
    return false;
#endif
    return true;
}
