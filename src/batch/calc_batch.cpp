#include "batch_run.h"

int main()
{
    return batch::run(1);
}
