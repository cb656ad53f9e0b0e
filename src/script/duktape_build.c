/* Duktape, compiled from its one source file with a meter on its work and little room for recursion. */
#define DUK_COMPILING_DUKTAPE
#include "duk_config.h"

/* In engine.cpp. True once the script has to stop. */
int toffle_script_spend(void* engine, long work);

/* The first hook counts instructions. The second counts calls, and the steps of a regular expression. */
#define DUK_USE_INTERRUPT_COUNTER
#define DUK_USE_EXEC_TIMEOUT_CHECK(engine) toffle_script_spend((engine), thr->interrupt_init)
#define DUK_USE_NATIVE_STACK_CHECK() toffle_script_spend(thr->heap->heap_udata, 8)

#undef DUK_USE_NATIVE_CALL_RECLIMIT
#undef DUK_USE_COMPILER_RECLIMIT
#undef DUK_USE_JSON_DEC_RECLIMIT
#undef DUK_USE_JSON_ENC_RECLIMIT
#undef DUK_USE_REGEXP_COMPILER_RECLIMIT
#undef DUK_USE_REGEXP_EXECUTOR_RECLIMIT
#define DUK_USE_NATIVE_CALL_RECLIMIT 48
#define DUK_USE_COMPILER_RECLIMIT 200
#define DUK_USE_JSON_DEC_RECLIMIT 32
#define DUK_USE_JSON_ENC_RECLIMIT 32
#define DUK_USE_REGEXP_COMPILER_RECLIMIT 32
#define DUK_USE_REGEXP_EXECUTOR_RECLIMIT 200

#include "duktape.c"
