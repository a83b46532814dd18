# turnora_wx_library(NAME component...)
# An INTERFACE target that carries wxWidgets' include folders, definitions,
# compile flags and libraries for the given components. wx reaches a target
# only through such a target (never through wx's use file, which would give
# it to a whole folder): the wx-free libraries see no wx header, so one they
# include fails to compile.
function(turnora_wx_library name)
  find_package(wxWidgets 3.2 REQUIRED COMPONENTS ${ARGN})
  add_library(${name} INTERFACE)
  target_include_directories(${name} SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
  target_compile_definitions(${name} INTERFACE ${wxWidgets_DEFINITIONS})
  target_compile_options(${name} INTERFACE ${wxWidgets_CXX_FLAGS})
  target_link_libraries(${name} INTERFACE ${wxWidgets_LIBRARIES})
endfunction()
