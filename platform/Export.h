#pragma once

// The SDK library is built with hidden symbols; what carries ORDERDESK_API is
// its public API, the only part a host program and the plug-in can reach.
#define ORDERDESK_API __attribute__((visibility("default")))
