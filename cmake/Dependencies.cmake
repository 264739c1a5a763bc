# The installed libraries; scripts/packages.txt names the Debian packages that bring them.

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(glm REQUIRED)

if(NOT DEFINED JAVA_HOME AND EXISTS /usr/lib/jvm/default-java)
    set(JAVA_HOME /usr/lib/jvm/default-java)
endif()
find_package(JNI REQUIRED COMPONENTS JVM)

# Each becomes the target PkgConfig::<module>.
foreach(module IN ITEMS cpp-httplib expat freetype2 glesv2 jsoncpp libcurl libpng minizip sdl2 SDL2_mixer)
    pkg_check_modules(${module} REQUIRED IMPORTED_TARGET ${module})
endforeach()
