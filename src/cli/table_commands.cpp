#include "cli/command.h"

void AddTableCommands(CommandList& /*commands*/) {}
