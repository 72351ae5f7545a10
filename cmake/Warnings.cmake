# Warnings for our own targets only; third-party headers come in as system includes.
function(tarvix_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-unused-parameter)
  if(TARVIX_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(TARVIX_SANITIZE)
    # A sanitizer report is a failure, never a line in a log that a passing test hides.
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=all
                                             -fno-omit-frame-pointer)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined -fno-sanitize-recover=all)
  endif()
endfunction()
