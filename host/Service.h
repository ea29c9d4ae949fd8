#pragma once

// Every host service is a process-wide singleton reached through its class's
// GetInstance(). The host installs the instance with SetInstance(); both live
// in the SDK shared object so that a plug-in loaded with dlopen sees the same
// instance as the host program.
#define ORDERDESK_HOST_SERVICE(T)      \
 public:                               \
  static T* GetInstance();             \
  static void SetInstance(T* service); \
  virtual ~T() = default;

// Defines the storage behind ORDERDESK_HOST_SERVICE; used once per service in
// the SDK's Instances.cpp.
#define ORDERDESK_DEFINE_HOST_SERVICE(T) \
  namespace {                            \
  T* g_instance_##T = nullptr;           \
  }                                      \
  T* T::GetInstance() {                  \
    return g_instance_##T;               \
  }                                      \
  void T::SetInstance(T* service) {      \
    g_instance_##T = service;            \
  }
