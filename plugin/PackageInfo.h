#pragma once

/* The package table of the order-desk plug-in, as a host reads it through
   GetPackageInfoTable(). Plain C, so that any host can include it.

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
