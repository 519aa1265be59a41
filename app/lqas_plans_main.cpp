#include <iostream>

#include "app/plan_command.h"

int main(int argc, char** argv) { return lqas::RunPlanCommand(argc, argv, std::cout, std::cerr); }
