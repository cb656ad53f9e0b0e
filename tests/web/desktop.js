// The native game in its driver: it knows where things are, and how they should look.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { createInterface } from 'node:readline';

export class Desktop {
  #process;
  #answers;

  constructor(driver, options) {
    this.#process = spawn(driver, options, { stdio: ['pipe', 'pipe', 'inherit'] });
    this.#answers = createInterface(this.#process.stdout)[Symbol.asyncIterator]();
  }

  async obey(command) {
    this.#process.stdin.write(`${command}\n`);
    const answer = JSON.parse((await this.#answers.next()).value);
    assert.ok(answer.ok, `${command}: ${answer.error}`);
    return answer;
  }

  async find(name) {
    const { targets } = await this.obey('targets');
    const target = targets.find(({ path }) => `.${path}`.endsWith(`.${name}`));
    return target ?? assert.fail(`${name} is out of reach`);
  }

  close() {
    this.#process.stdin.end();
  }
}
