# turnora_add_test(NAME SOURCES src... LIBS lib... [GUI])
# One GoogleTest executable, registered with ctest. GUI tests run under a
# display (test.sh starts Xvfb when there is none) and carry the label "gui".
function(turnora_add_test name)
  cmake_parse_arguments(T "GUI" "" "SOURCES;LIBS" ${ARGN})
  find_package(GTest REQUIRED)
  # A GUI test brings its own main (tests/support/gui).
  set(main GTest::gtest_main)
  if(T_GUI)
    set(main)
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock ${main})
  include(GoogleTest)
  # The test presets set the environment (TZ, LSAN_OPTIONS, GDK_BACKEND, NO_AT_BRIDGE).
  # A hung test fails after its timeout instead of holding up the run.
  if(T_GUI)
    # GUI tests share one display: they run one at a time (focus, grabs).
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES LABELS gui RESOURCE_LOCK display TIMEOUT 120)
  else()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT 300)
  endif()
endfunction()
