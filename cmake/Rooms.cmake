# A room is a folder of sources that is built as one object library. It stands on a base, which decides
# what of Qt it may use and shares one precompiled header among its rooms.

function(tdr_add_base name)
    cmake_parse_arguments(arg "" "" "LINK;HEADERS" ${ARGN})
    add_library(tdr_base_${name} INTERFACE)
    target_link_libraries(tdr_base_${name} INTERFACE tdr_options ${arg_LINK})
    target_include_directories(tdr_base_${name} INTERFACE ${PROJECT_SOURCE_DIR}/Src/TDRPlugin)

    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/pch_${name}.cpp CONTENT "")
    add_library(tdr_pch_${name} OBJECT ${PROJECT_BINARY_DIR}/pch_${name}.cpp)
    target_link_libraries(tdr_pch_${name} PRIVATE tdr_base_${name})
    target_precompile_headers(tdr_pch_${name} PRIVATE ${arg_HEADERS})
endfunction()

set(std_headers <algorithm> <deque> <functional> <map> <memory> <optional> <set> <unordered_map> <vector>)
tdr_add_base(core LINK Qt5::Gui HEADERS ${std_headers} <QtCore> <QColor> <QPolygonF>)
tdr_add_base(widgets LINK Qt5::Widgets HEADERS ${std_headers} <QtWidgets>)

# tdr_add_room(TARGET FOLDER BASE): every source, form and resource list in FOLDER and below, but main.cpp.
function(tdr_add_room target folder base)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.h ${folder}/*.cpp ${folder}/*.ui ${folder}/*.qrc)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${target} OBJECT ${sources})
    target_link_libraries(${target} PUBLIC tdr_base_${base})
    target_precompile_headers(${target} REUSE_FROM tdr_pch_${base})
    set_target_properties(${target} PROPERTIES AUTOMOC ON AUTORCC ON)
    # moc overlooks headers that join a room, but does run again when an included CMake file changes.
    file(CONFIGURE OUTPUT ${target}.sources.cmake CONTENT "# ${sources}\n")
    include(${CMAKE_CURRENT_BINARY_DIR}/${target}.sources.cmake)
    if(base STREQUAL widgets)
        set_target_properties(${target} PROPERTIES AUTOUIC ON)
    endif()
endfunction()

# The stand-in's own headers, as "Host/...". The plug-in does not get these.
add_library(tdr_host_headers INTERFACE)
target_include_directories(tdr_host_headers INTERFACE ${PROJECT_SOURCE_DIR}/Src)

# tdr_add_resources(TARGET NAME PREFIX /prefix BASE folder FILES file...): for files outside the sources.
function(tdr_add_resources target name)
    cmake_parse_arguments(arg "" "PREFIX;BASE" "FILES" ${ARGN})
    set(entries "")
    foreach(file IN LISTS arg_FILES)
        file(RELATIVE_PATH alias ${arg_BASE} ${file})
        string(APPEND entries "<file alias=\"${alias}\">${file}</file>\n")
    endforeach()

    set(stem ${CMAKE_CURRENT_BINARY_DIR}/${name})
    file(CONFIGURE OUTPUT ${stem}.qrc CONTENT "<RCC><qresource prefix=\"${arg_PREFIX}\">\n${entries}</qresource></RCC>\n")
    add_custom_command(OUTPUT ${stem}.cpp DEPENDS ${stem}.qrc ${arg_FILES}
        COMMAND Qt5::rcc --name ${name} --output ${stem}.cpp ${stem}.qrc VERBATIM)
    set_source_files_properties(${stem}.cpp PROPERTIES SKIP_AUTOGEN ON SKIP_PRECOMPILE_HEADERS ON)
    target_sources(${target} PRIVATE ${stem}.cpp)
endfunction()
