# Bullet, compiled here from Debian's source package (unpacked by
# scripts/setup-bullet) instead of linked from the distribution's build: the
# physics must round the same way on every machine, so it gets the project's
# floating-point flags (no contraction into fused multiply-adds, no fast-math)
# whatever the distribution chose for its architecture.
#
# Gives the target Knock::Bullet (LinearMath, BulletCollision, BulletDynamics).

execute_process(COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/setup-bullet --print
                OUTPUT_VARIABLE knock_bullet_default OUTPUT_STRIP_TRAILING_WHITESPACE)
# Not a cache entry: the folder's name carries the patches' hash, so a build
# folder configured before a patch changed must follow it, not keep the old
# source. Set KNOCK_BULLET_SOURCE in the environment to use another unpack.
set(KNOCK_BULLET_SOURCE "${knock_bullet_default}")
file(GLOB knock_bullet_patches CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/scripts/bullet/*.patch)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${knock_bullet_patches})
if(NOT EXISTS "${KNOCK_BULLET_SOURCE}/.knock-stamp")
  message(FATAL_ERROR "Bullet source not found at ${KNOCK_BULLET_SOURCE}: run scripts/setup (or scripts/setup-bullet)")
endif()

set(knock_bullet_src ${KNOCK_BULLET_SOURCE}/src)
set(knock_bullet_parts LinearMath BulletCollision BulletDynamics)
foreach(part ${knock_bullet_parts})
  file(GLOB_RECURSE part_sources CONFIGURE_DEPENDS ${knock_bullet_src}/${part}/*.cpp)
  add_library(knock_bullet_${part} STATIC ${part_sources})
  target_include_directories(knock_bullet_${part} SYSTEM PUBLIC ${knock_bullet_src})
  # Bullet's own release flags; its warnings are not ours to fix.
  target_compile_options(knock_bullet_${part} PRIVATE -O2 -ffp-contract=off -fno-fast-math -w)
  target_compile_definitions(knock_bullet_${part} PRIVATE NDEBUG)
  set_target_properties(knock_bullet_${part} PROPERTIES CXX_STANDARD 11 POSITION_INDEPENDENT_CODE ON)
endforeach()
# The scalar wrappers call the deterministic functions (scripts/bullet/).
target_link_libraries(knock_bullet_LinearMath PUBLIC engine_math)
target_link_libraries(knock_bullet_BulletCollision PUBLIC knock_bullet_LinearMath)
target_link_libraries(knock_bullet_BulletDynamics PUBLIC knock_bullet_BulletCollision)

add_library(knock_bullet INTERFACE)
target_link_libraries(knock_bullet INTERFACE knock_bullet_BulletDynamics)
add_library(Knock::Bullet ALIAS knock_bullet)
