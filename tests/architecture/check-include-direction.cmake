# Fails when a file of src/ includes from a folder that its own folder's library does not link,
# directly or through the libraries it links: the one direction between folders that
# cmake/SourceFolders.cmake writes into MAP. A quoted include without a folder is one of the
# file's own folder.
#     cmake -DMAP=<folder map> -DSOURCE=<project folder> -P check-include-direction.cmake

cmake_minimum_required(VERSION 3.25)

get_filename_component(SOURCE ${SOURCE} ABSOLUTE)
file(STRINGS ${MAP} lines)
set(folders "")
foreach(line IN LISTS lines)
    string(REGEX MATCH "^([^:]+): *(.*)$" _ "${line}")
    set(folder ${CMAKE_MATCH_1})
    string(REPLACE " " ";" below "${CMAKE_MATCH_2}")
    list(APPEND folders ${folder})
    set(below_${folder} ${below})
endforeach()

# What each folder may include from: itself and every folder it reaches downwards.
foreach(folder IN LISTS folders)
    set(reach ${folder})
    set(todo ${below_${folder}})
    while(todo)
        list(POP_FRONT todo next)
        if(NOT next IN_LIST reach)
            list(APPEND reach ${next})
            list(APPEND todo ${below_${next}})
        endif()
    endwhile()
    set(reach_${folder} ${reach})
endforeach()

file(GLOB_RECURSE sources RELATIVE ${SOURCE}/src ${SOURCE}/src/*.h ${SOURCE}/src/*.cpp)
set(faults "")
foreach(source IN LISTS sources)
    get_filename_component(folder ${source} DIRECTORY)
    if(NOT folder IN_LIST folders)
        string(APPEND faults "src/${source}: its folder ${folder} is no library of the map\n")
        continue()
    endif()
    file(STRINGS ${SOURCE}/src/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(include IN LISTS includes)
        string(REGEX MATCH "\"([^\"]+)\"" _ "${include}")
        get_filename_component(included ${CMAKE_MATCH_1} DIRECTORY)
        if(included STREQUAL "" OR included IN_LIST reach_${folder})
            continue()
        endif()
        list(JOIN reach_${folder} ", " allowed)
        string(APPEND faults
               "src/${source} includes \"${CMAKE_MATCH_1}\"; ${folder} may include only from ${allowed}\n")
    endforeach()
endforeach()

if(faults)
    message(FATAL_ERROR "Includes against the direction between folders:\n${faults}")
endif()
list(LENGTH sources count)
message(STATUS "${count} files of src/ include only downwards")
