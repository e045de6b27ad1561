# The files that compile alone, outside the unity batches (see OM_UNITY_BATCH
# in the top CMakeLists.txt), each by its path from the top folder.
set(OM_OWN_UNITS
  # A file of a static library that defines what a module otherwise defines
  # for itself (PluginModule, ThisDocument, DocumentJournal): a program that
  # links the library for other files and defines its own (a benchmark) must
  # not get this one with them.
  modules/personalcard/core/CardModule.cpp
  # Each keeps a helper of its own (anonymous namespace, static, a
  # using-declaration) under a name that another file of its target also
  # uses for something else.
  foundation/db/OmBCache.cpp
  foundation/db/OmBCnt.cpp
  foundation/db/OmBUse.cpp
  foundation/db/OmBase.cpp
  foundation/strings/Decimal.cpp
  foundation/strings/OmINN.cpp
  framework/bindings/Fero07a.cpp
  framework/bindings/Fero08a.cpp
  framework/bindings/Rost16a.cpp
  framework/bindings/Xano10a.cpp
  framework/codebook/CodeBookForm.cpp
  framework/document/EditorLayout.cpp
  framework/document/RtfOffice.cpp
  framework/plugin/HeadVar.cpp
  main/Docums.cpp
  main/Lord.cpp
  modules/cardindex-legacy/OldBases/CardWrite.cpp
  modules/cardindex/Rost16a/CardRecord.cpp
  modules/cardindex/Rost16a/OrderNumMax.cpp
  modules/cardindex/Rost16a/bulk/FormBulkSet.cpp
  modules/cardindex/Rost16a/check/PassedCards.cpp
  modules/cardindex/Rost16a/editor/FormCtgrCard.cpp
  modules/cardindex/Rost16a/editor/PeriodRules.cpp
  modules/cardindex/Rost16a/print/ListCells.cpp
  modules/records/Mopa08a/PrintedT60.cpp
  modules/records/Pado09a/Printed.cpp
  modules/system/Gumo08a/period/FormMain.cpp
  modules/system/Xano10a/FormDocp.cpp
  modules/system/Xano10a/FormNBFv.cpp
  modules/system/Xano10a/MainJob.cpp
  modules/update/Bivo08a/core/DownloadSource.cpp
  modules/update/Cusa08a/core/DiskSource.cpp
  modules/update/UpdateFrame/SourcePrepare.cpp
  modules/update/UpdateFrame/UpdateRun.cpp
  modules/update/UpdateFrame/WizardRows.cpp
)
