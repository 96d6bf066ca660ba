#pragma once
// "Імпорт спостережень...": columns of simultaneous observations from a CSV or text file become Type A
// inputs of the evaluation shown, with their correlation coefficients in its correlation grid.
class TMainForm;

// Asks for the file, shows its columns for the choice and the confirmation, then adds the inputs and
// marks the work modified. Any failure (the file, a cell that is no number, a name the evaluation
// already uses) is said, and nothing is added.
void ImportObservationsInto(TMainForm& form);
