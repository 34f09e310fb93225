# The hardening a distribution builds games with: stack protection and a read-only, eagerly bound
# relocation table in every build; fortified string and memory calls in the optimised builds
# without sanitizers (they need optimisation, and the sanitizers check those faults their own way).
add_compile_options(-fstack-protector-strong)
add_link_options(-Wl,-z,relro,-z,now)
if(NOT HULLCRAFT_SANITIZE AND NOT HULLCRAFT_FUZZ AND NOT HULLCRAFT_TSAN)
  add_compile_options("$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
endif()
