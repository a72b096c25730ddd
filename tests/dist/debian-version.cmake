# Checks that the top entry of debian/changelog names the project's version, so that the package
# is never built under an older number. Run with -DCHANGELOG=<file> -DVERSION=<project version>.
file(STRINGS "${CHANGELOG}" first LIMIT_COUNT 1)
if(NOT first MATCHES "^plendor \\(([^)]+)\\) ")
    message(FATAL_ERROR "${CHANGELOG} does not start with an entry for plendor: ${first}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    message(FATAL_ERROR
        "${CHANGELOG} is at ${CMAKE_MATCH_1} but the project at ${VERSION}: add an entry")
endif()
