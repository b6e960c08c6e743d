# Compiler flags per build kind.
# The release tree's simulation and painter files built with a profile of the benchmarks'
# scenes (GCC; cmake/ProfileGuided.cmake).
option(PW_PROFILE_GUIDED "Profile-guided optimisation of the release tree's hot files" ON)
add_library(pw_flags INTERFACE)
target_compile_options(pw_flags INTERFACE -Wall -Wextra)
target_compile_definitions(pw_flags INTERFACE PW_RESOURCE_DIR_DEFAULT="${PW_RESOURCE_DIR}")

# GCC's variable location tracking took a quarter of the compile of a large test file at -O1;
# the debug information keeps its lines and types, what the sanitizers' reports and a debugger's
# backtrace read (a debugger shows more variables as optimised out).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND (PW_BUILD_KIND STREQUAL "test" OR PW_BUILD_KIND STREQUAL "tsan"))
  target_compile_options(pw_flags INTERFACE -fno-var-tracking)
endif()

if(PW_BUILD_KIND STREQUAL "test")
  set(CMAKE_BUILD_TYPE Debug CACHE STRING "" FORCE)
  # Undefined behaviour fails the test that meets it: no recovery, no log-and-continue.
  target_compile_options(pw_flags INTERFACE -O1 -g -Werror -fno-omit-frame-pointer
    -fsanitize=address,undefined -fno-sanitize-recover=undefined)
  target_link_options(pw_flags INTERFACE -fsanitize=address,undefined)
  # Every test case runs in a process of its own. A position-independent test program spent a
  # third of its start (0.1 s of 0.35) relocating three million pointers in its data, every
  # page of it copied; at a fixed address the data is mapped from the file as it is. The
  # objects are unchanged (link only).
  target_link_options(pw_flags INTERFACE $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-no-pie>)
elseif(PW_BUILD_KIND STREQUAL "tsan")
  set(CMAKE_BUILD_TYPE Debug CACHE STRING "" FORCE)
  target_compile_options(pw_flags INTERFACE -O1 -g -fsanitize=thread)
  target_link_options(pw_flags INTERFACE -fsanitize=thread)
elseif(PW_BUILD_KIND STREQUAL "fuzz")
  set(CMAKE_BUILD_TYPE Debug CACHE STRING "" FORCE)
  # Undefined behaviour stops the fuzzer like a crash does, instead of a line it keeps going past.
  target_compile_options(pw_flags INTERFACE -O1 -g -fsanitize=fuzzer-no-link,address,undefined
    -fno-sanitize-recover=undefined)
  target_link_options(pw_flags INTERFACE -fsanitize=address,undefined)
else()
  if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "" FORCE)
  endif()
  # The optimiser finds warnings the sanitizer tree's -O1 does not: a newcomer's first
  # ./run.sh prints none. GCC 12 at -O3 reports overlapping copies inside the standard
  # library's own string growth (resize, append) that cannot overlap: those are left out.
  target_compile_options(pw_flags INTERFACE -Werror)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(pw_flags INTERFACE -Wno-restrict)
  endif()
endif()
