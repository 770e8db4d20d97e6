# The version is written once, in the top-level CMakeLists.txt (project VERSION); the files that
# must carry it too are checked against it here:
#   cmake -DVERSION=X.Y.Z -DSOURCE_DIR=... -P ReleaseVersion.cmake
set(places
  "debian/changelog|^vareldo \\(([^)-]+)(-[^)]*)?\\)"
  "assets/org.vareldo.vareldo.metainfo.xml|<release version=\"([^\"]+)\""
  "assets/vareldo.1|\\.TH VARELDO 1 [0-9-]+ \"Vareldo ([^\"]+)\""
  "packaging/windows/Vareldo.manifest|<assemblyIdentity [^>]*version=\"([0-9]+\\.[0-9]+\\.[0-9]+)\\.0\""
)
set(wrong "")
foreach(place IN LISTS places)
  string(REPLACE "|" ";" parts "${place}")
  list(GET parts 0 file)
  list(GET parts 1 pattern)
  file(READ "${SOURCE_DIR}/${file}" text)
  # The first match is the newest entry of a changelog or a list of releases.
  if(NOT text MATCHES "${pattern}")
    string(APPEND wrong "\n  ${file}: no version found")
  elseif(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    string(APPEND wrong "\n  ${file}: ${CMAKE_MATCH_1}")
  endif()
endforeach()
if(wrong)
  message(FATAL_ERROR "The project's version is ${VERSION}, but:${wrong}")
endif()
