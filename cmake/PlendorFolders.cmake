# Folder helpers: how a folder gathers the build files of the developers who share it.

# Every subfolder with a CMakeLists.txt joins the build, in name order.
function(plendor_add_subfolders)
    file(GLOB entries LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
    list(SORT entries)
    foreach(entry ${entries})
        if(IS_DIRECTORY ${entry} AND EXISTS ${entry}/CMakeLists.txt)
            add_subdirectory(${entry})
        endif()
    endforeach()
endfunction()

# Every *.cmake file of the folder is included, in name order; each topic keeps its targets in one.
macro(plendor_include_topics)
    file(GLOB plendor_topics CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cmake)
    list(SORT plendor_topics)
    foreach(plendor_topic ${plendor_topics})
        include(${plendor_topic})
    endforeach()
endmacro()
