# The pictures compiled in under ":/main/imagens/", built from the table figuras.txt: theme
# icons rendered from breeze-icon-theme's SVG by rsvg-convert, each icon and size once, and
# the drawings of figuras.cpp. Sets VELTO_RECURSOS_IMAGENS to the compiled resource source.

include(${CMAKE_SOURCE_DIR}/imagens/tabela_figuras.cmake)
set(VELTO_TABELA_FIGURAS ${CMAKE_SOURCE_DIR}/imagens/figuras.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${VELTO_TABELA_FIGURAS})

find_path(VELTO_TEMA_ICONES index.theme PATHS /usr/share/icons/breeze NO_DEFAULT_PATH)
if(NOT VELTO_TEMA_ICONES)
    message(FATAL_ERROR "The Breeze icon theme is missing: install breeze-icon-theme")
endif()
find_program(VELTO_RSVG_CONVERT rsvg-convert)
if(NOT VELTO_RSVG_CONVERT)
    message(FATAL_ERROR "rsvg-convert is missing: install librsvg2-bin")
endif()

# The drawing tool runs during the build: left out of the instrumented build's sanitizers,
# whose leak report at exit would fail the build. It compiles with the project's warnings, and
# links with the project's linker, like every other target.
add_executable(velto_figuras ${CMAKE_SOURCE_DIR}/imagens/figuras.cpp)
target_link_libraries(velto_figuras PRIVATE Qt5::Gui)
get_directory_property(VELTO_LIGACAO_FIGURAS LINK_OPTIONS)
list(FILTER VELTO_LIGACAO_FIGURAS EXCLUDE REGEX "^-fsanitize")
set_target_properties(velto_figuras PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF
    LINK_OPTIONS "${VELTO_LIGACAO_FIGURAS}")

set(VELTO_DIR_TEMA ${CMAKE_CURRENT_BINARY_DIR}/imagens/tema)
set(VELTO_DIR_DESENHOS ${CMAKE_CURRENT_BINARY_DIR}/imagens/desenhos)
file(MAKE_DIRECTORY ${VELTO_DIR_TEMA} ${VELTO_DIR_DESENHOS})

# Renders an icon at a size once, however many names use it; gives the PNG's path.
function(velto_icone_do_tema icone tamanho saida)
    set(png ${VELTO_DIR_TEMA}/${icone}-${tamanho}.png)
    get_property(feitos GLOBAL PROPERTY VELTO_ICONES_FEITOS)
    if(NOT png IN_LIST feitos)
        velto_svg_do_tema(${VELTO_TEMA_ICONES} ${icone} ${tamanho} svg)
        add_custom_command(OUTPUT ${png}
            COMMAND ${VELTO_RSVG_CONVERT} -w ${tamanho} -h ${tamanho} -o ${png} ${svg}
            DEPENDS ${svg}
            VERBATIM)
        set_property(GLOBAL APPEND PROPERTY VELTO_ICONES_FEITOS ${png})
        set_property(GLOBAL APPEND PROPERTY VELTO_SVG_USADOS ${svg})
    endif()
    set(${saida} ${png} PARENT_SCOPE)
endfunction()

velto_ler_tabela_figuras(${VELTO_TABELA_FIGURAS} ${VELTO_TEMA_ICONES})
set(corpo "")
set(desenhos "")
set(argumentos "")
set(entradas_desenho "")
set(todas "")
foreach(nome tamanho origem IN ZIP_LISTS
        VELTO_FIGURAS_NOMES VELTO_FIGURAS_TAMANHOS VELTO_FIGURAS_ORIGENS)
    if(origem MATCHES "^(girar|ligado|desligado):~?([^:]+)")
        velto_icone_do_tema(${CMAKE_MATCH_2} ${tamanho} png)
        list(APPEND entradas_desenho ${png})
    endif()
    if(origem MATCHES "^(girar|ligado|desligado|luz|veiculo|caminhao):" OR origem STREQUAL "marcador")
        set(arquivo ${VELTO_DIR_DESENHOS}/${nome})
        list(APPEND desenhos ${arquivo})
        list(APPEND argumentos ${nome} ${tamanho} ${origem})
    else()
        velto_icone_do_tema(${origem} ${tamanho} arquivo)
    endif()
    list(APPEND todas ${arquivo})
    string(APPEND corpo "        <file alias=\"${nome}\">${arquivo}</file>\n")
endforeach()

add_custom_command(OUTPUT ${desenhos}
    COMMAND velto_figuras ${VELTO_DIR_TEMA} ${VELTO_DIR_DESENHOS} ${argumentos}
    DEPENDS velto_figuras ${entradas_desenho} ${VELTO_TABELA_FIGURAS}
    VERBATIM)

set(VELTO_QRC_IMAGENS ${CMAKE_CURRENT_BINARY_DIR}/imagens/imagens.qrc)
file(CONFIGURE OUTPUT ${VELTO_QRC_IMAGENS} CONTENT
"<RCC>\n    <qresource prefix=\"/main/imagens\">\n${corpo}    </qresource>\n</RCC>\n")

# The theme files the build reads, for the dependency check (scripts/verificar_pacotes.py).
get_property(svgs GLOBAL PROPERTY VELTO_SVG_USADOS)
string(REPLACE ";" "\n" svgs "${svgs}")
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/figuras_tema.txt CONTENT "${svgs}\n")

set(VELTO_RECURSOS_IMAGENS ${CMAKE_CURRENT_BINARY_DIR}/imagens/qrc_imagens.cpp)
add_custom_command(OUTPUT ${VELTO_RECURSOS_IMAGENS}
    COMMAND Qt5::rcc --name imagens -o ${VELTO_RECURSOS_IMAGENS} ${VELTO_QRC_IMAGENS}
    DEPENDS ${VELTO_QRC_IMAGENS} ${todas}
    VERBATIM)
set_source_files_properties(${VELTO_RECURSOS_IMAGENS} PROPERTIES SKIP_AUTOGEN ON)
