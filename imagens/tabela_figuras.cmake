# Reads the picture table (figuras.txt) and refuses it when two names would get one picture
# without the table saying so: Breeze spells many icons as links to one file, so two icon names
# that read differently may still draw the same. A row whose origin is "=NAME" shares NAME's
# picture on purpose and is left out of that check.
#
# As a script it checks a table:
#   cmake -DTABELA=imagens/figuras.txt [-DTEMA=/usr/share/icons/breeze] -P imagens/tabela_figuras.cmake
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    cmake_minimum_required(VERSION 3.17)
endif()

# The theme's SVG for an icon at a size: the folder of that size, else the nearest one.
function(velto_svg_do_tema tema icone tamanho saida)
    foreach(pasta ${tamanho} 22 32 16 48 64)
        file(GLOB achados ${tema}/*/${pasta}/${icone}.svg)
        if(achados)
            list(GET achados 0 primeiro)
            set(${saida} ${primeiro} PARENT_SCOPE)
            return()
        endif()
    endforeach()
    message(FATAL_ERROR "figuras.txt: ${icone} is not an icon of ${tema}")
endfunction()

# What a row draws, as one text: the theme file behind the icon (links followed) and the
# drawing made of it. Two rows with the same text give the same picture.
function(velto_figura_da_origem tema origem tamanho saida)
    if(origem MATCHES "^(girar|ligado|desligado):(~?)([^:]+)(.*)$")
        set(tipo ${CMAKE_MATCH_1})
        set(espelho "${CMAKE_MATCH_2}")
        set(resto "${CMAKE_MATCH_4}")
        velto_svg_do_tema(${tema} ${CMAKE_MATCH_3} ${tamanho} svg)
        get_filename_component(arquivo ${svg} REALPATH)
        set(${saida} "${tipo}:${espelho}${arquivo}${resto}" PARENT_SCOPE)
    elseif(origem MATCHES "^(luz|veiculo|caminhao):" OR origem STREQUAL "marcador")
        set(${saida} "${origem}" PARENT_SCOPE)
    else()
        velto_svg_do_tema(${tema} ${origem} ${tamanho} svg)
        get_filename_component(arquivo ${svg} REALPATH)
        set(${saida} "${arquivo}" PARENT_SCOPE)
    endif()
endfunction()

# Sets VELTO_FIGURAS_NOMES, VELTO_FIGURAS_TAMANHOS and VELTO_FIGURAS_ORIGENS in the caller, one
# entry per row, with every "=NAME" replaced by NAME's origin.
function(velto_ler_tabela_figuras tabela tema)
    file(STRINGS ${tabela} linhas REGEX "^[^# \t]")
    set(nomes "")
    set(tamanhos "")
    set(origens "")
    foreach(linha ${linhas})
        if(NOT linha MATCHES "^([^ \t]+)[ \t]+([0-9]+)[ \t]+([^ \t]+)[ \t]*$")
            message(FATAL_ERROR "figuras.txt: cannot read \"${linha}\"")
        endif()
        if(DEFINED origem_${CMAKE_MATCH_1})
            message(FATAL_ERROR "figuras.txt: ${CMAKE_MATCH_1} is given twice")
        endif()
        list(APPEND nomes ${CMAKE_MATCH_1})
        list(APPEND tamanhos ${CMAKE_MATCH_2})
        list(APPEND origens ${CMAKE_MATCH_3})
        set(origem_${CMAKE_MATCH_1} ${CMAKE_MATCH_3})
    endforeach()

    set(resolvidas "")
    set(figuras "")
    foreach(nome tamanho origem IN ZIP_LISTS nomes tamanhos origens)
        if(origem MATCHES "^=(.+)$")
            set(dono ${CMAKE_MATCH_1})
            if(NOT DEFINED origem_${dono} OR origem_${dono} MATCHES "^=")
                message(FATAL_ERROR
                    "figuras.txt: ${nome} shares the picture of ${dono}, which is no row of its own")
            endif()
            list(APPEND resolvidas ${origem_${dono}})
            continue()
        endif()
        list(APPEND resolvidas ${origem})
        velto_figura_da_origem(${tema} ${origem} ${tamanho} figura)
        string(MD5 chave "${figura}")
        if(DEFINED figura_${chave})
            message(FATAL_ERROR "figuras.txt: ${nome} (${origem}) draws the same picture as "
                "${figura_${chave}}; give it an icon of its own, or write \"=${figura_${chave}}\" "
                "as its origin where the two mean the same")
        endif()
        set(figura_${chave} ${nome})
    endforeach()
    set(VELTO_FIGURAS_NOMES ${nomes} PARENT_SCOPE)
    set(VELTO_FIGURAS_TAMANHOS ${tamanhos} PARENT_SCOPE)
    set(VELTO_FIGURAS_ORIGENS ${resolvidas} PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    if(NOT TEMA)
        set(TEMA /usr/share/icons/breeze)
    endif()
    velto_ler_tabela_figuras(${TABELA} ${TEMA})
endif()
