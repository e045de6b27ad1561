// The main program's process-wide state: the folder layout built from the
// command line, and the files through which several running copies of the
// program on one data folder coordinate: one lock file per running
// instance, held open for as long as it runs, and the wait request, held
// while one instance runs a service procedure on the shared data.
#pragma once

#include <string>
#include <vector>

namespace tamo {

// How the process was started: the arguments after the program's own name
// (Windows-1251), the folder of the program file and the current folder.
struct TStart {
    std::vector<std::string> Args;
    std::string ProgramFolder;
    std::string CurrentFolder;
};
TStart& Start();

// The folder layout; every folder ends with "/".
struct TLayout {
    std::string PathDefault;  // the current folder at start
    std::string PathOmBase;   // /K: installation root; default one above the program folder
    std::string PathBD;       // /B: root of the data; default PathOmBase
    std::string PathSys;      // /S: root of the service folders; default PathOmBase
    std::string PathExp;      // /E: local root of this computer; default PathBD
    std::string PathApp;      // PathOmBase + "Tamo"
    std::string PathData;     // PathBD + "Tamo/Data": year folders, Init.OmB, lock and wait files
    std::string PathLocal;    // PathExp + "Tamo"
    std::string PathIniD;     // PathData
    std::string PathIniM;     // PathLocal + "Data"
    std::string PathDll;      // PathApp + "Dll"
    std::string PathSystem;   // PathSys + "System"
    std::string PathARus;     // PathSystem + "ARus"
    std::string PathCorix;    // PathOmBase + "Corix"
    std::string Path1st;      // PathSys + "Tamo/1st": the template year
    std::string LogPath;      // PathLocal + "Log"
    std::string PrnPath;      // PathLocal + "Rtf"
    std::string FileIniM;     // PathIniM + "Init.OmB"
    std::string FileIniD;     // PathIniD + "Init.OmB": the working year
    int LogLevel = 0;         // /2L:
    std::string FolderFailed; // the folder that could not be made, if any
};
TLayout& Layout();

// Reads the command line and builds the layout, creating every missing
// folder silently. False when "/?" was given (after the help box) or a
// folder cannot be made (named in FolderFailed). Writes no log line.
bool HV_ParamsDefine();
void HV_ParamsHelp();

// The instance lock "~<n>._X_" in PathData: n is one above the highest
// number still held, 0 when none is. Nested takes count; only the outermost
// pair touches the file. Stale lock files (nobody holds them) are deleted on
// the way.
void HV_YMDBlockSet(bool Log);
void HV_YMDBlockFree(bool Log);
// The instance number while the lock is held, else empty.
const std::string& HV_YMDBlockNum();
// The running instances: the lock files in PathData that their holders
// have open, this instance's own included.
int HV_YMDBlockCount();
// "Одновременная работа N экземпляров программы!"
std::string HV_YMDBlockText(int N);

// The wait request "~Wait~._Go" in PathData; taking it fails quietly while
// another instance holds it.
void HV_YMDWaitSet(bool Log);
void HV_YMDWaitFree(bool Log);
bool HV_YMDWaitHeld();    // this instance holds it
int HV_YMDWaitCount();    // 1 when the file is there, whoever holds it

}  // namespace tamo
