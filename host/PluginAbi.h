#pragma once

/* The plug-in's binary interface, as a host reads it after dlopen. Plain C,
   so that any host can include it; TPluginLoader (host/PluginLoader.h) is
   the SDK's own host side of it.

   Entry points (extern "C", the only symbols the plug-in exports):
     void Initialize(void);   runs the units' start-up in the order of Units
     void Finalize(void);     runs their shut-down in reverse; a later
                              Initialize starts clean
     const TPackageInfoTable* GetPackageInfoTable(void);
                              the table below; static, valid while the
                              plug-in is loaded */

#ifdef __cplusplus
extern "C" {
#endif

typedef struct TPackageInfoTable {
  const char* Name;            /* "orderdesk" */
  const char* Version;         /* "major.minor.patch" */
  int UnitCount;               /* entries in Units */
  const char* const* Units;    /* the package's units, in start-up order */
  int RequiresCount;           /* entries in Requires */
  const char* const* Requires; /* packages that must be loaded first */
} TPackageInfoTable;

typedef void (*TInitializeProc)(void);
typedef void (*TFinalizeProc)(void);
typedef const TPackageInfoTable* (*TGetPackageInfoTableProc)(void);

#ifdef __cplusplus
}
#endif

/* How the plug-in defines its entry points. */
#ifdef __cplusplus
#define ORDERDESK_PLUGIN_ENTRY extern "C" __attribute__((visibility("default")))
#else
#define ORDERDESK_PLUGIN_ENTRY __attribute__((visibility("default")))
#endif
