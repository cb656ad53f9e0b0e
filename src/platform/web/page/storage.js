// Named texts in local storage, which a browser may withhold or fill. Errors are returned, not thrown.

const keyOf = (name) => `tofflebrook/${name}`;

const returningErrors = (action) => (...given) => {
  try {
    return action(...given);
  } catch (error) {
    return new Error(error.message);
  }
};

export const storage = {
  read: returningErrors((name) => localStorage.getItem(keyOf(name))),

  write: returningErrors((name, text) => localStorage.setItem(keyOf(name), text)),

  setAside: returningErrors((name) => {
    const aside = (count) => keyOf(`${name}.unreadable-${count}`);
    let count = 1;
    while (localStorage.getItem(aside(count)) !== null) ++count;
    localStorage.setItem(aside(count), localStorage.getItem(keyOf(name)));
    localStorage.removeItem(keyOf(name));
  }),
};
