# The floors' order is kept by one step of the build, scripts/andares_compilado.py, run once a
# library has linked: it checks what the compiler read and what the objects need. It takes the
# headers each unit read (its dependency file, or Ninja's record of it), so that an upward
# include is refused however it is spelled and wherever a link leads it, and the symbols each
# object needs, weakly or not, against the folders whose objects define them, so that a call to
# a higher floor declared by hand, without any include, is refused as well. Each folder's headers
# are also compiled alone, in one unit of the folder with every inline function emitted: what a
# header reads and what its inline functions call is then charged to the header's own floor, not
# to the higher unit that happens to use it, and a header no unit of its folder reads is read
# there too. Those units are steps of the build like any other (rebuilt when a header changes,
# taken from the compiler cache), never linked into anything. The check runs again when the
# library, one of those units, a library below or the scripts change, and only then: a build
# with nothing to do runs nothing. The spelling of includes, which the compiler does not record,
# is estrutura.Andares's (scripts/andares.py). Reads VELTO_PYTHON.
set(VELTO_SCRIPT_ANDARES ${CMAKE_CURRENT_LIST_DIR}/../scripts/andares.py)
set(VELTO_SCRIPT_ANDARES_COMPILADO ${CMAKE_CURRENT_LIST_DIR}/../scripts/andares_compilado.py)
# The floors below the widgets, which scripts/andares.py reads.
set(VELTO_LISTA_NUCLEO ${CMAKE_CURRENT_LIST_DIR}/../src/pastasnucleo.txt)

# velto_andares(ROOT TARGET...): the floors kept in the TARGETs, given from the ground up, whose
# sources stand under ROOT, the include root whose folders are the floors. Each target's check
# also reads what the targets below it need, so that a call from a lower library into a higher
# one is refused where the lower library links with symbols left unresolved. Each check is the
# target <TARGET>_andares, part of the default build; what must not be built on a library that
# breaks the floors depends on it. Called where the targets are made, once their sources and
# precompiled headers are set.
function(velto_andares raiz)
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
    set(abaixo)
    set(arquivos_abaixo)
    set(alvos_abaixo)
    foreach(alvo ${ARGN})
        velto_andares_cabecalhos(${raiz} ${alvo})
        # One list for each configuration a generator may build.
        set(objetos ${CMAKE_CURRENT_BINARY_DIR}/andares/${alvo}-$<CONFIG>.objetos)
        set(cabecalhos ${CMAKE_CURRENT_BINARY_DIR}/andares/${alvo}-$<CONFIG>.cabecalhos)
        file(GENERATE OUTPUT ${objetos} CONTENT "$<JOIN:$<TARGET_OBJECTS:${alvo}>,\n>\n")
        file(GENERATE OUTPUT ${cabecalhos}
             CONTENT "$<JOIN:$<TARGET_OBJECTS:${alvo}_cabecalhos>,\n>\n")
        # The check finds each unit's compile to name the line that broke the floors.
        set_property(TARGET ${alvo} PROPERTY EXPORT_COMPILE_COMMANDS ON)
        set(conferido ${CMAKE_CURRENT_BINARY_DIR}/andares/${alvo}.conferido)
        set(arquivos $<TARGET_FILE:${alvo}> $<TARGET_OBJECTS:${alvo}_cabecalhos>)
        add_custom_command(OUTPUT ${conferido}
            COMMAND ${VELTO_PYTHON} ${VELTO_SCRIPT_ANDARES_COMPILADO} --geradas ${geradas}
                --nm ${nm} --objdump ${objdump} --cabecalhos ${cabecalhos} ${abaixo}
                ${raiz} ${CMAKE_BINARY_DIR} ${objetos}
            COMMAND ${CMAKE_COMMAND} -E touch ${conferido}
            DEPENDS ${arquivos} ${arquivos_abaixo}
                ${VELTO_SCRIPT_ANDARES} ${VELTO_SCRIPT_ANDARES_COMPILADO} ${VELTO_LISTA_NUCLEO}
            COMMENT "Checking the floors in what ${alvo} read and needs"
            VERBATIM)
        add_custom_target(${alvo}_andares ALL DEPENDS ${conferido})
        add_dependencies(${alvo}_andares ${alvo} ${alvo}_cabecalhos ${alvos_abaixo})
        list(APPEND abaixo --abaixo ${objetos} --cabecalhos-abaixo ${cabecalhos}
            --biblioteca-abaixo $<TARGET_FILE:${alvo}>)
        list(APPEND arquivos_abaixo ${arquivos})
        list(APPEND alvos_abaixo ${alvo} ${alvo}_cabecalhos)
    endforeach()
endfunction()

# The headers of each of the target's folders compiled alone, one unit a folder, with the
# target's own flags and every inline function emitted, unoptimised, with line tables: the
# objects of target_cabecalhos, which the check reads and nothing links.
function(velto_andares_cabecalhos raiz alvo)
    get_target_property(fontes ${alvo} SOURCES)
    set(pastas)
    foreach(fonte ${fontes})
        if(fonte MATCHES "^${raiz}/([^/]+)/(.+\\.h)$")
            list(APPEND pastas ${CMAKE_MATCH_1})
            list(APPEND cabecalhos_${CMAKE_MATCH_1} ${CMAKE_MATCH_1}/${CMAKE_MATCH_2})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES pastas)
    set(unidades)
    foreach(pasta ${pastas})
        set(texto "// Written by CMake: the headers of ${pasta}, compiled alone for the floors.\n")
        list(SORT cabecalhos_${pasta})
        foreach(cabecalho ${cabecalhos_${pasta}})
            string(APPEND texto "#include \"${cabecalho}\"\n")
        endforeach()
        set(unidade ${CMAKE_CURRENT_BINARY_DIR}/andares/${alvo}/${pasta}.cpp)
        file(CONFIGURE OUTPUT ${unidade} CONTENT "${texto}")
        list(APPEND unidades ${unidade})
    endforeach()
    add_library(${alvo}_cabecalhos OBJECT ${unidades})
    set_target_properties(${alvo}_cabecalhos PROPERTIES
        AUTOMOC OFF AUTOUIC OFF AUTORCC OFF EXPORT_COMPILE_COMMANDS ON
        POSITION_INDEPENDENT_CODE ON)
    foreach(propriedade INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS)
        set_property(TARGET ${alvo}_cabecalhos PROPERTY ${propriedade}
            "$<TARGET_PROPERTY:${alvo},${propriedade}>")
    endforeach()
    # What every unit of the target sees first (its precompiled header), so that an inline
    # function emitted here finds the types complete as the target's units do. Its warnings are
    # the target's own units' to raise; a sanitizer's instrumentation calls nothing of a floor.
    get_target_property(previos ${alvo} PRECOMPILE_HEADERS)
    if(previos)
        target_precompile_headers(${alvo}_cabecalhos PRIVATE ${previos})
    endif()
    target_compile_options(${alvo}_cabecalhos PRIVATE -O0 -w -fno-sanitize=all
        $<$<CXX_COMPILER_ID:Clang>:-femit-all-decls -gline-tables-only>
        $<$<CXX_COMPILER_ID:GNU>:-g1 -gdwarf-4>)
    # GCC's on the units alone: a precompiled header built with it makes every unit that loads
    # it emit all of Qt's inline functions too (4.4 s of CPU for an empty unit, against 1 s).
    # clang emits nothing of a precompiled header's unless a unit uses it.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        set_source_files_properties(${unidades} PROPERTIES COMPILE_OPTIONS -fkeep-inline-functions)
    endif()
    # The forms' generated headers, which window headers include.
    get_target_property(automatico ${alvo} AUTOUIC)
    if(automatico)
        add_dependencies(${alvo}_cabecalhos ${alvo}_autogen)
    endif()
endfunction()
