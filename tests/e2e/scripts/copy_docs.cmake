# cmake -DFROM=<folder> -DTO=<folder> -P copy_docs.cmake: TO becomes a fresh copy of FROM.
if(NOT IS_DIRECTORY "${FROM}")
  message(FATAL_ERROR "no documents folder to copy: ${FROM}")
endif()
file(REMOVE_RECURSE "${TO}")
file(COPY "${FROM}/" DESTINATION "${TO}")
