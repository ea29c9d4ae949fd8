#pragma once

#include <functional>

// The host's notification callbacks take two untyped pointers (sender, data);
// what "data" points at is fixed by each registration (see the service that
// takes the callback). The owner is an identity only: registrations are
// removed by owner.
using THostNotify = std::function<void(void* sender, void* data)>;
using THostOwner = const void*;
