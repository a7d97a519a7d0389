# moc reads every header an #include names that it finds on its include path, to learn their
# macros, and AUTOMOC hands it the compiler's own folders as well: the C++ library's headers
# took more than half of moc's time (the main library's 161 headers: 199 CPU s with them,
# 81.5 s without) and left every output the same. moc is run through a script that drops
# those folders. Qt's stay for the system's own headers: what moc learns there (which classes
# are QObjects, which enums Qt declares) decides the argument types it registers for queued
# connections, and 18 of the library's outputs change without them. The tests' and benchmarks'
# sources are moc'd without Qt's folders as well: their 323 runs took 180 CPU s with them and
# 22 s without, every output the same, in each of the two builds. A test class that passes a
# Qt class's pointer or a Qt enum through a queued connection registers the type itself
# (qRegisterMetaType), as Qt's warning at the connection says.
function(velto_moc_sem_pastas_do_compilador)
    get_target_property(moc Qt5::moc IMPORTED_LOCATION)
    set(pastas "")
    foreach(pasta ${CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES})
        string(APPEND pastas " ${pasta}")
    endforeach()
    set(VELTO_MOC_REAL ${moc})
    # Qt's headers and its platform folder: every module's folder lies under one of these.
    get_target_property(pastas_qt Qt5::Core INTERFACE_INCLUDE_DIRECTORIES)
    set(VELTO_MOC_PASTAS_QT "")
    foreach(pasta ${pastas_qt})
        string(REGEX REPLACE "/+" "/" pasta "${pasta}")
        string(REGEX REPLACE "(.)/$" "\\1" pasta "${pasta}")
        string(APPEND VELTO_MOC_PASTAS_QT " \"${pasta}\"")
    endforeach()
    set(VELTO_MOC_PASTAS_COMPILADOR "${pastas} ")
    configure_file(${CMAKE_SOURCE_DIR}/cmake/moc.sh.in ${CMAKE_BINARY_DIR}/CMakeFiles/moc/velto_moc
        @ONLY)
    file(COPY ${CMAKE_BINARY_DIR}/CMakeFiles/moc/velto_moc DESTINATION ${CMAKE_BINARY_DIR}
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
        WORLD_READ WORLD_EXECUTE)
    velto_moc_nos_alvos(${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/velto_moc)
endfunction()

# Every target of the folder and of those below it that runs moc.
function(velto_moc_nos_alvos pasta moc)
    get_property(alvos DIRECTORY ${pasta} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(alvo ${alvos})
        get_target_property(automoc ${alvo} AUTOMOC)
        if(automoc)
            set_property(TARGET ${alvo} PROPERTY AUTOMOC_EXECUTABLE ${moc})
        endif()
    endforeach()
    get_property(subpastas DIRECTORY ${pasta} PROPERTY SUBDIRECTORIES)
    foreach(subpasta ${subpastas})
        velto_moc_nos_alvos(${subpasta} ${moc})
    endforeach()
endfunction()
