function(orderdesk_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  # GCC 12 reports -Wrestrict falsely when std::string's operator+ with a
  # literal or C string on the left is inlined at -O2/-O3 (a known false
  # positive of that version, in the library's own code). It stays a warning
  # for that compiler in optimised builds only; every other warning is still
  # an error.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
     AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-Wno-error=restrict>)
  endif()
endfunction()
