# The window frontend's tests (tests/frontend), built with the frontend.
# They run without a display or sound card: each test sets SDL's offscreen
# video driver and dummy sound driver itself.
if(TARGET lr_frontend)
  lr_add_test_folder(frontend lr_frontend)
endif()
