# The floors' order is a step of the build: scripts/andares.py reads the includes of the
# libraries' sources before any of their units compiles, and again whenever one of them changes;
# an include that runs upward (a store file reaching the session model, a header-only widget
# template reached from the protocol) or a widget header below the widgets (<QtWidgets/...> for
# an enum alone) stops the build, where the compiler and the linker would let it through.
# Reads VELTO_PYTHON.
set(VELTO_SCRIPT_ANDARES ${CMAKE_CURRENT_LIST_DIR}/../scripts/andares.py)

# velto_andares(ROOT TARGET...): the targets' sources under ROOT, the include root whose
# folders are the floors, are checked before the targets compile.
function(velto_andares raiz)
    set(fontes)
    foreach(alvo ${ARGN})
        get_target_property(lista ${alvo} SOURCES)
        foreach(fonte ${lista})
            if(fonte MATCHES "\\.(h|cpp)$" AND fonte MATCHES "^${raiz}/")
                list(APPEND fontes ${fonte})
            endif()
        endforeach()
    endforeach()
    set(carimbo ${CMAKE_CURRENT_BINARY_DIR}/andares.carimbo)
    add_custom_command(OUTPUT ${carimbo}
        COMMAND ${VELTO_PYTHON} ${VELTO_SCRIPT_ANDARES} ${raiz} -
        COMMAND ${CMAKE_COMMAND} -E touch ${carimbo}
        DEPENDS ${VELTO_SCRIPT_ANDARES} ${fontes}
        COMMENT "Checking the floors' includes"
        VERBATIM)
    add_custom_target(velto_andares DEPENDS ${carimbo})
    foreach(alvo ${ARGN})
        add_dependencies(${alvo} velto_andares)
    endforeach()
endfunction()
