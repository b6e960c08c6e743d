// Saturation: 0 gives grey, 1 the picture as it is.
precision mediump float;
varying vec2 v_TexCoord;
uniform sampler2D u_Texture;
uniform float u_Saturation;

void main() {
    vec4 c = texture2D(u_Texture, v_TexCoord);
    float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(mix(vec3(grey), c.rgb, u_Saturation), c.a);
}
