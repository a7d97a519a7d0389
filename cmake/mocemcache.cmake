# AUTOMOC runs moc through scripts/moc_em_cache.py, whose cache the build folders share: the
# instrumented build, and any other folder or clone, takes what the first one's moc wrote
# instead of parsing the same sources again. Every target finds moc through Qt5::moc, so the
# wrapper stands in its place there. VELTO_CACHE_MOC=OFF leaves moc alone.
# Reads VELTO_PYTHON; the cache sits beside the compiler's, outside the clone
# (VELTO_CACHE_MOC_DIR). Sets VELTO_MOC to moc itself.
option(VELTO_CACHE_MOC "Run moc through a cache shared by the build folders" ON)
function(velto_moc_em_cache)
    get_target_property(moc Qt5::moc IMPORTED_LOCATION)
    set(VELTO_MOC ${moc} PARENT_SCOPE)
    if(NOT VELTO_CACHE_MOC OR NOT VELTO_PYTHON OR CMAKE_VERSION VERSION_LESS 3.19)
        return()
    endif()
    if(DEFINED ENV{VELTO_CACHE_MOC_DIR})
        set(cache "$ENV{VELTO_CACHE_MOC_DIR}")
    elseif(DEFINED ENV{XDG_CACHE_HOME})
        set(cache "$ENV{XDG_CACHE_HOME}/velto-moc")
    else()
        set(cache "$ENV{HOME}/.cache/velto-moc")
    endif()
    # Written only when it changes: AUTOMOC runs moc again on every source once its executable
    # is newer than the output.
    set(invocador ${CMAKE_BINARY_DIR}/CMakeFiles/moc-em-cache)
    file(CONFIGURE OUTPUT ${invocador} CONTENT
"#!/bin/sh
exec '${VELTO_PYTHON}' -S '${CMAKE_SOURCE_DIR}/scripts/moc_em_cache.py' '${moc}' \\
    '${CMAKE_SOURCE_DIR}' '${CMAKE_BINARY_DIR}' '${cache}' \"$@\"
")
    file(CHMOD ${invocador} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
         GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    set_target_properties(Qt5::moc PROPERTIES IMPORTED_LOCATION ${invocador})
endfunction()
