# Log lines name their source file relative to the project, never the build machine's path:
# each way the compiler may be handed a source's path is mapped back to the project's root.
#   - Under ccache the compiler gets paths relative to the folder it runs in: the top build
#     folder under Ninja, the folder of each target under the Makefile generator.
#   - Without ccache, or where ccache leaves a path as it is, the path is absolute.
# No absolute path stands in the compile command of the usual build (ccache under Ninja, in a
# folder inside the clone), whose cache a fresh clone then hits; the other builds keep the
# absolute map as well.
# Reads VELTO_FONTES_RELATIVAS (the clone's root seen from the top build folder) and
# CCACHE_PROGRAM.
function(velto_prefixo_fontes)
    set(relativa "${VELTO_FONTES_RELATIVAS}")
    # Under Ninja the batch files name their sources from the top build folder, with or without
    # ccache (velto_lotes_unidade): the relative map serves them and ccache's paths alike.
    if(relativa AND CMAKE_GENERATOR MATCHES "Ninja")
        add_compile_options(-fmacro-prefix-map=${relativa}/=)
    endif()
    # Older CMake cannot work out a target's own folder relative to the root ($<PATH:...>).
    if(NOT CCACHE_PROGRAM OR NOT relativa
       OR (CMAKE_VERSION VERSION_LESS 3.24 AND NOT CMAKE_GENERATOR MATCHES "Ninja"))
        add_compile_options(-fmacro-prefix-map=${CMAKE_SOURCE_DIR}/=)
        return()
    endif()
    # A build folder inside the clone sees the root through ".." alone.
    if(NOT relativa MATCHES "^\\.\\.(/\\.\\.)*$" OR NOT CMAKE_GENERATOR MATCHES "Ninja")
        add_compile_options(-fmacro-prefix-map=${CMAKE_SOURCE_DIR}/=)
    endif()
    if(NOT CMAKE_GENERATOR MATCHES "Ninja")
        add_compile_options(
            "-fmacro-prefix-map=$<PATH:RELATIVE_PATH,${CMAKE_SOURCE_DIR},$<TARGET_PROPERTY:BINARY_DIR>>/=")
    endif()
endfunction()
