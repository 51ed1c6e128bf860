/// The device and the outside world.
