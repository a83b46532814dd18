# cmake -DBUILD_DIR=<build tree> -DMEDIUM=<folder> -P MakeMedium.cmake
# Lays out the distribution medium afresh from the build tree.
file(REMOVE_RECURSE "${MEDIUM}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${MEDIUM}"
  OUTPUT_QUIET RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install ${BUILD_DIR} failed: ${result}")
endif()
