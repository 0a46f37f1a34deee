set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

find_program(CCACHE ccache)
if(CCACHE)
    # ccache passes over files that use a precompiled header unless it is this lenient.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# What every target of the product is built with.
add_library(tdr_options INTERFACE)
target_compile_options(tdr_options INTERFACE
    -Wall -Wextra -Werror -fPIC -fno-semantic-interposition
    -fno-gnu-unique # or dlclose would not unload the plug-in
)
if(TDR_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    target_compile_options(tdr_options INTERFACE ${sanitizers} -fno-omit-frame-pointer)
    target_link_options(tdr_options INTERFACE ${sanitizers})
endif()
