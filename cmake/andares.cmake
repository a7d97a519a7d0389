# The floors' order is kept by two steps of the build. Before any unit of the libraries compiles,
# and again whenever one of their sources changes, scripts/andares.py reads the includes as they
# are written: an include that runs upward (a store file reaching the session model, a
# header-only widget template reached from the protocol, however the name is spelled) or a
# widget header below the widgets (<QtWidgets/...> for an enum alone) stops the build with its
# line, where the compiler and the linker would let it through. Then, as each library is about
# to link, scripts/andares_compilado.py checks what the compiler itself read and what the
# objects need: the headers each unit read (its dependency file, or Ninja's record of it), so
# that an include no reading of the text follows (a name a macro gives) is refused too, and the
# symbols each object needs against the folders whose objects define them, so that a call to a
# higher floor declared by hand, without any include, is refused as well. The second step runs
# only when the library links: a build with nothing to do runs neither.
# Reads VELTO_PYTHON; VELTO_ANDARES_LEITURA OFF leaves the first step out (a test of the second).
set(VELTO_SCRIPT_ANDARES ${CMAKE_CURRENT_LIST_DIR}/../scripts/andares.py)
set(VELTO_SCRIPT_ANDARES_COMPILADO ${CMAKE_CURRENT_LIST_DIR}/../scripts/andares_compilado.py)

# velto_andares(ROOT TARGET...): the targets' sources under ROOT, the include root whose
# folders are the floors, are checked before the targets compile, and what they read and need
# before each links. Called where the targets are made.
function(velto_andares raiz)
    if(NOT DEFINED VELTO_ANDARES_LEITURA OR VELTO_ANDARES_LEITURA)
        velto_andares_leitura(${raiz} ${ARGN})
    endif()
    # Headers CMake generates under ROOT's folder names in the build tree (comum/versao.h).
    file(RELATIVE_PATH relativo ${CMAKE_SOURCE_DIR} ${raiz})
    set(geradas ${CMAKE_BINARY_DIR}/${relativo})
    set(nm ${CMAKE_NM})
    if(NOT nm)
        set(nm nm)
    endif()
    set(objdump ${CMAKE_OBJDUMP})
    if(NOT objdump)
        set(objdump objdump)
    endif()
    foreach(alvo ${ARGN})
        # One list for each configuration a generator may build.
        set(objetos ${CMAKE_CURRENT_BINARY_DIR}/andares/${alvo}-$<CONFIG>.objetos)
        file(GENERATE OUTPUT ${objetos} CONTENT "$<JOIN:$<TARGET_OBJECTS:${alvo}>,\n>\n")
        # The check finds each unit's compile to name the line that broke the floors.
        set_property(TARGET ${alvo} PROPERTY EXPORT_COMPILE_COMMANDS ON)
        add_custom_command(TARGET ${alvo} PRE_LINK
            COMMAND ${VELTO_PYTHON} ${VELTO_SCRIPT_ANDARES_COMPILADO} --geradas ${geradas}
                --nm ${nm} --objdump ${objdump} ${raiz} ${CMAKE_BINARY_DIR} ${objetos}
            COMMENT "Checking the floors in what ${alvo} read and needs"
            VERBATIM)
        # A change to the checks checks the library again.
        set_property(TARGET ${alvo} APPEND PROPERTY LINK_DEPENDS
            ${VELTO_SCRIPT_ANDARES} ${VELTO_SCRIPT_ANDARES_COMPILADO})
    endforeach()
endfunction()

# The includes as written, one step that the targets wait for.
function(velto_andares_leitura raiz)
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
