# Compiled-in resources under ":/HVManager/Resources/": the pictures and style sheet listed in
# hvmanager.qrc, the pictures drawn as SVG in pictures/ and rendered to PNG at build time, the translations compiled from the .ts files at build time, the toolkit's own
# translations taken from the system's Qt, and the database creation scripts.

set(HV_RESOURCES_DIR ${CMAKE_CURRENT_LIST_DIR})
set(HV_TRANSLATION_LANGUAGES da de es fr it nl pt)
# The toolkit's catalogue "qt_xx.qm" only points at "qtbase_xx.qm"; the base catalogue holds the texts
# of the widgets, so it is what gets compiled in under the catalogue's name.
set(HV_QT_TRANSLATIONS de:qtbase_de es:qtbase_es fr:qtbase_fr pt:qtbase_pt_BR)
# The program's own pictures: source name in pictures/ (without ".svg") and the size of the PNG. Toolbar
# icons are drawn at twice the size they are shown, so they stay sharp where the display scales.
set(HV_PICTURES
    splashscreen:480:300 hvmanager:256:256
    new-partner:48:48 invite:48:48 connect:48:48
    new-partner16:16:16 new-folder16:16:16
    search:32:32 searchremove:32:32 lock:32:32
    tree-Folder-open:16:16 tree-folder-closed:16:16 tree-user:16:16
    calendar2:16:16 calendar_1:16:16 calendar_7:16:16 calendar_31:16:16 calendar:16:16
    hvm_movie:16:16 delete2:16:16)

function(hv_add_resources target)
    set(gen ${CMAKE_CURRENT_BINARY_DIR}/hvresources)
    file(MAKE_DIRECTORY ${gen}/translations)

    set(ts_files)
    foreach(lang IN LISTS HV_TRANSLATION_LANGUAGES)
        list(APPEND ts_files ${HV_RESOURCES_DIR}/translations/hvmanager_${lang}.ts)
    endforeach()
    set_source_files_properties(${ts_files} PROPERTIES OUTPUT_LOCATION ${gen}/translations)
    qt_add_lrelease(${target} TS_FILES ${ts_files} QM_FILES_OUTPUT_VARIABLE qm_files)

    set(system_qm_dir /usr/share/qt6/translations)
    foreach(entry IN LISTS HV_QT_TRANSLATIONS)
        string(REPLACE ":" ";" parts ${entry})
        list(GET parts 0 lang)
        list(GET parts 1 source)
        set(out ${gen}/translations/qt_${lang}.qm)
        add_custom_command(OUTPUT ${out}
            COMMAND Qt6::lconvert -o ${out} ${system_qm_dir}/${source}.qm
            DEPENDS ${system_qm_dir}/${source}.qm
            COMMENT "Taking the toolkit's ${lang} translation from ${source}.qm")
        list(APPEND qm_files ${out})
    endforeach()

    # UTF-8 sources with LF line ends, turned into the UTF-16 LE form with BOM and CRLF that the
    # statement splitting reads.
    set(sql_files)
    foreach(script database database_sql2005)
        set(src ${HV_RESOURCES_DIR}/${script}.sql)
        if(EXISTS ${src})
            set(out ${gen}/${script}.sql)
            add_custom_command(OUTPUT ${out}
                COMMAND sh ${HV_RESOURCES_DIR}/utf16script.sh ${src} ${out}
                DEPENDS ${src} ${HV_RESOURCES_DIR}/utf16script.sh
                COMMENT "Converting ${script}.sql to UTF-16")
            list(APPEND sql_files ${out})
        endif()
    endforeach()

    set(png_files)
    foreach(entry IN LISTS HV_PICTURES)
        string(REPLACE ":" ";" parts ${entry})
        list(GET parts 0 picture)
        list(GET parts 1 width)
        list(GET parts 2 height)
        set(src ${HV_RESOURCES_DIR}/pictures/${picture}.svg)
        set(out ${gen}/${picture}.png)
        # Under AddressSanitizer the tool's leak report at exit would fail the build for nothing.
        add_custom_command(OUTPUT ${out}
            COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:svgtopng> ${src} ${out} ${width} ${height}
            DEPENDS ${src} svgtopng
            COMMENT "Rendering ${picture}.png")
        list(APPEND png_files ${out})
    endforeach()

    set_source_files_properties(${qm_files} ${sql_files} ${png_files} PROPERTIES GENERATED TRUE)
    qt_add_resources(${target} hvgenerated PREFIX /HVManager/Resources BASE ${gen}
        FILES ${qm_files} ${sql_files} ${png_files})

    # The pictures and the style sheet; nothing refers to the compiled file's symbols, so its object
    # goes straight into everything that links the target instead of into the archive.
    add_library(${target}_qrc OBJECT ${HV_RESOURCES_DIR}/hvmanager.qrc)
    set_target_properties(${target}_qrc PROPERTIES AUTORCC ON)
    target_link_libraries(${target}_qrc PRIVATE Qt6::Core)
    target_sources(${target} INTERFACE $<TARGET_OBJECTS:${target}_qrc>)
endfunction()
