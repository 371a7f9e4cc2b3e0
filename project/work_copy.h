#pragma once

// The work copy of the open project (gDataTmp = gTmpPath + name), which holds
// the project as it was last opened or saved, and the temporary root that
// holds it.
//
// Nothing is deleted before its replacement is complete: a work copy is
// made in a fresh folder and swapped in once the copy has been checked, and
// discarding changes restores the live folder the same way, so a missing or
// damaged work copy never empties the live project.

#include <string>
#include <string_view>

#include "platform/files.h"

// The temporary root of this running program: its private folder in the
// system temporary folder (removed when the program ends); if that cannot be
// made, a new folder of its own under gAppPath + "Tmp/". With a trailing "/".
void MakeTempRoot(std::string& Path);

// Moves Folder to Folder + n for the first n in 0 .. Limit - 1 that is free.
bool RenameFolderAside(const std::string& Folder, std::string& NewPath, int Limit);

// No copy ever runs in the background: both return at once.
void WaitForCopyThreads(const std::string& Folder);
void WaitAllCopyThreads();

// Output written into the project folder outlives a discard of the model's
// changes: the same file or folder is put into the work copy, which a
// discard restores. False when it could not be; nothing to do (no work copy,
// a path outside the project) is true.
bool KeepOutputInWorkCopy(const std::string& Path);

// One copy, delete or move step on the live folder and the work folder of a
// project. An empty path means "not set".
class TFileControl {
public:
    TFileControl(std::string DataDir, std::string DataTmp);

    // Makes Root + Name a fresh copy of the live folder, replacing the work
    // folder held so far. False (FDataTmp then unchanged, the old work copy
    // kept) when the copy could not be completed.
    bool OpenWorkCopy(const std::string& Root, const std::string& Name);
    // Makes the work folder an exact copy of the live folder (files that the
    // live folder no longer has go too). False, with the old work copy kept,
    // when the copy could not be completed.
    bool RefreshWorkCopy();
    bool CopyToWorkCopy();
    // Replaces the live folder by the work copy; see DiscardChanges.
    bool RestoreFromWorkCopy();
    // Restores the live folder to the work copy: the copy is made beside the
    // live folder and checked, and only then swapped in. False, with the live
    // folder untouched, when the work copy is missing or cannot be copied.
    bool DiscardChanges();
    // Deletes a folder for good; only folders inside the temporary root or
    // the data root are ever deleted. False when it is still there.
    bool DeleteFolder(const std::string& Folder);
    bool DeleteWorkCopy();
    // Puts the live project in the sibling folder NewName (a verified copy)
    // and brings the old folder back to the work copy's last saved state.
    // False, with both folders as they were, when NewName is taken or a
    // copy cannot be completed. Changes neither path member.
    bool RenameProject(const std::string& NewName);

    std::string FDataDir;
    std::string FDataTmp;

private:
    bool ReplaceByCopy(const std::string& Source, const std::string& Target);
};
