# Each folder of src/ is one library that links the folders it may include from, so that the
# direction between folders is written once, here in CMake, and the linker holds to it. The
# test architecture.include_direction reads the map this writes and checks every #include.

# squares_folder_library(<target> <folder under src/> USES <targets>... FILES <sources>...)
function(squares_folder_library target folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "USES;FILES")
    add_library(${target} STATIC ${arg_FILES})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${arg_USES})
    set_target_properties(${target} PROPERTIES SQUARES_FOLDER ${folder} SQUARES_USES "${arg_USES}")
    set_property(GLOBAL APPEND PROPERTY SQUARES_FOLDER_LIBRARIES ${target})
endfunction()

# Writes one line per folder: the folder, then the folders it links directly, as
# "gui/controls: gui/text gui/base".
function(squares_write_folder_map file)
    get_property(libraries GLOBAL PROPERTY SQUARES_FOLDER_LIBRARIES)
    set(map "")
    foreach(library IN LISTS libraries)
        get_target_property(folder ${library} SQUARES_FOLDER)
        get_target_property(uses ${library} SQUARES_USES)
        set(below "")
        foreach(used IN LISTS uses)
            if(used IN_LIST libraries)
                get_target_property(used_folder ${used} SQUARES_FOLDER)
                list(APPEND below ${used_folder})
            endif()
        endforeach()
        list(JOIN below " " below)
        string(APPEND map "${folder}: ${below}\n")
    endforeach()
    file(WRITE ${file} "${map}")
endfunction()
